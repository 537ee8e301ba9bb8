# Allen-Bradley DF1 plug-ins (Orvane, Pellix, Surrat), loaded from the stage folder.
kalvo_add_gtest(abdf1_tests
  SOURCES abdf1_address_test.cpp abdf1_robustness_test.cpp abdf1_plugin_test.cpp
  LIBS kalvo_driver_test_support)
add_dependencies(abdf1_tests Orvane Pellix Surrat)

kalvo_add_gtest(abdf1_dialog_tests
  SOURCES abdf1_dialog_test.cpp
  LIBS kalvo_driver_test_support
  LABELS gui)
add_dependencies(abdf1_dialog_tests Orvane Pellix Surrat)
