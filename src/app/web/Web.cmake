# The browser build: the game library, the frontend in src/app/web and the page's JavaScript
# in src/app/web/lib, linked by em++ into tenfold.js + tenfold.wasm + tenfold.data (the assets the
# game reads, packed once). scripts/web-build.sh adds the page, the fonts and the
# compressed copies.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
file(GLOB WEB_LIBRARIES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/lib/*.js)
add_executable(tenfold_web ${WEB_SOURCES}
  ${CMAKE_SOURCE_DIR}/src/app/BenchBattle.cpp
  ${CMAKE_SOURCE_DIR}/src/app/BuildInfo.cpp
  ${CMAKE_SOURCE_DIR}/src/app/GameMain.cpp
  ${CMAKE_SOURCE_DIR}/src/app/SoundSynth.cpp)
target_compile_options(tenfold_web PRIVATE ${TENFOLD_WARNINGS})
target_link_libraries(tenfold_web PRIVATE tenfold_core)
set_target_properties(tenfold_web PROPERTIES OUTPUT_NAME tenfold SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
set(WEB_LINK_FLAGS
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_tf_probe,_tf_probe_key,_tf_page_hidden
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8,lengthBytesUTF8,addRunDependency,removeRunDependency
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/content@/assets/content"
  "--preload-file=${CMAKE_SOURCE_DIR}/assets/localisation@/assets/localisation")
foreach(lib ${WEB_LIBRARIES})
  list(APPEND WEB_LINK_FLAGS "--js-library=${lib}")
endforeach()
target_link_options(tenfold_web PRIVATE ${WEB_LINK_FLAGS})
set_property(TARGET tenfold_web APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARIES})
