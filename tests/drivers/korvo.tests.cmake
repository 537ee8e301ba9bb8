# Korvo plug-in, loaded from the stage folder.
kalvo_add_gtest(korvo_tests
  SOURCES korvo_address_test.cpp korvo_robustness_test.cpp korvo_plugin_test.cpp
  LIBS kalvo_driver_test_support)
add_dependencies(korvo_tests Korvo)

kalvo_add_gtest(korvo_dialog_tests
  SOURCES korvo_dialog_test.cpp
  LIBS kalvo_driver_test_support
  LABELS gui)
add_dependencies(korvo_dialog_tests Korvo)
