# Panel replies: each reply decoder behind the reply factory, and the map data
# read back with the tag replies.
foreach(target reply_ack reply_status_id reply_message reply_tags reply_sys_attr reply_plc_attr
        map_data)
  kalvo_add_fuzz_target(${target}
    SOURCES ${CMAKE_SOURCE_DIR}/tests/comm/fuzz/${target}_fuzz.cpp
    LIBS kalvo_comm
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${target})
endforeach()
