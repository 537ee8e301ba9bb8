# Tag maps: the Korvo map file reader, and the check and tag-name list that use
# what it reads.
kalvo_add_fuzz_target(map_reader
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tagmap/fuzz/map_reader_fuzz.cpp
  LIBS kalvo_tagmap
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/map_reader)
