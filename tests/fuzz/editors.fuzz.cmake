# What the message editor pastes from the "Kalvo" clipboard entry.
if(TARGET kalvo_editors_messages)
  kalvo_add_fuzz_target(message_paste
    SOURCES ${CMAKE_SOURCE_DIR}/tests/editors/messages/fuzz/message_paste_fuzz.cpp
    LIBS kalvo_editors_messages
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/message_paste)
endif()
