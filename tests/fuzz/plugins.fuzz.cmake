# Each driver plug-in's silent validation and rebuild, one target per plug-in
# that this build has.
foreach(plugin Orvane Pellix Surrat Tavlin Korvo)
  if(TARGET ${plugin})
    string(TOLOWER ${plugin} lower)
    set(name plugin_address_${lower})
    kalvo_add_fuzz_target(${name}
      SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/plugin_address_fuzz.cpp
      LIBS kalvo_plcapi Qt6::Core
      CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${plugin}
      DEPENDS ${plugin})
    foreach(variant replay fuzz)
      if(TARGET ${name}_${variant})
        target_compile_definitions(${name}_${variant} PRIVATE KALVO_FUZZ_PLUGIN="${plugin}")
      endif()
    endforeach()
  endif()
endforeach()
