# The project file as File Open reads it (through the real plug-ins), and the
# text form a message is pasted from.
set(project_open_depends Dexmor)
foreach(plugin Orvane Pellix Surrat Tavlin Korvo)
  if(TARGET ${plugin})
    list(APPEND project_open_depends ${plugin})
  endif()
endforeach()
kalvo_add_fuzz_target(project_open
  SOURCES ${CMAKE_SOURCE_DIR}/tests/model/fuzz/project_open_fuzz.cpp
  LIBS kalvo_model kalvo_plchost kalvo_tagmap
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/project_open
  DEPENDS ${project_open_depends})
kalvo_add_fuzz_target(message_text_form
  SOURCES ${CMAKE_SOURCE_DIR}/tests/model/fuzz/message_text_form_fuzz.cpp
  LIBS kalvo_model
  CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/message_text_form)
