# Runs lupdate over the sources into a copy of each translation and fails where a
# message is new or untranslated (unfinished), or gone from the sources (vanished,
# obsolete): translations/*.ts must say exactly what the program says.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
file(GLOB translations ${SOURCE_DIR}/translations/karvello_*.ts)
if(NOT translations)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
set(failed FALSE)
foreach(ts ${translations})
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${WORK_DIR})
  set(copy ${WORK_DIR}/${name})
  set(options -locations none)
  if(name STREQUAL "karvello_en.ts")
    list(APPEND options -pluralonly)  # English has only its plural forms
  endif()
  execute_process(COMMAND ${LUPDATE} ${options} ${SOURCE_DIR}/src -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ ${copy} text)
  # One list item a message.
  string(REPLACE ";" "&#59;" text "${text}")
  string(REPLACE "</message>" ";" messages "${text}")
  foreach(message ${messages})
    if(message MATCHES "<translation type=\"([a-z]+)\"")
      set(type ${CMAKE_MATCH_1})
      string(REGEX MATCH "<source>[^<]*</source>" source "${message}")
      message(SEND_ERROR "${name}: ${type}: ${source}")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "run lupdate on translations/ (see README.md, Adding a language) and translate")
endif()
