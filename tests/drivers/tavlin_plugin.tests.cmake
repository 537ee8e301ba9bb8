# The Tavlin plug-in, loaded from the stage folder.
kalvo_add_gtest(tavlin_tests
  SOURCES tavlin_tests.cpp
  LIBS kalvo_driver_test_support)
add_dependencies(tavlin_tests Tavlin)

kalvo_add_gtest(tavlin_dialog_tests
  SOURCES tavlin_dialog_tests.cpp
  LIBS kalvo_driver_test_support
  LABELS gui)
add_dependencies(tavlin_dialog_tests Tavlin)
