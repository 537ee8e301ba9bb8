# Panel link: the reply receiver and the Intel HEX reader.
kalvo_add_fuzz_target(frame_receiver
  SOURCES ${CMAKE_SOURCE_DIR}/tests/comm/fuzz/frame_receiver_fuzz.cpp
  LIBS kalvo_comm
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/frame_receiver)
kalvo_add_fuzz_target(hex_reader
  SOURCES ${CMAKE_SOURCE_DIR}/tests/comm/fuzz/hex_reader_fuzz.cpp
  LIBS kalvo_comm
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/hex_reader)
