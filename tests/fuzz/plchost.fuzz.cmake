# Attribute files: the host's reader and the payload it feeds, and the
# plug-in kit's reader for each attribute layout.
kalvo_add_fuzz_target(attribute_file
  SOURCES ${CMAKE_SOURCE_DIR}/tests/plchost/fuzz/attribute_file_fuzz.cpp
  LIBS kalvo_plchost kalvo_comm kalvo_driver_kit
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/attribute_file)
