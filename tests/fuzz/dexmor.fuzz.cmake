# Dexmor's number parsers: five formats, 16 and 32 bits.
kalvo_add_fuzz_target(dexmor_numbers
  SOURCES ${CMAKE_SOURCE_DIR}/tests/dexmor/fuzz/number_parsing_fuzz.cpp
  LIBS Dexmor
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/dexmor_numbers)
