# The driver plug-in kit, linked directly with a test plug-in definition.
kalvo_add_gtest(driver_kit_tests
  SOURCES kit_attribute_file_test.cpp kit_plugin_services_test.cpp test_plugin_definition.cpp
  LIBS kalvo_driver_kit kalvo_driver_test_support)

kalvo_add_gtest(driver_kit_dialog_tests
  SOURCES kit_attribute_dialog_test.cpp test_plugin_definition.cpp
  LIBS kalvo_driver_kit kalvo_driver_test_support Qt6::Test
  LABELS gui)
