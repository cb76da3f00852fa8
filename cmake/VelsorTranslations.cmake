# The window's languages. English is the source; window/translations/ holds a
# Qt Linguist file for each other language, compiled at build time and
# embedded in velsor_window as :/translations/velsor_<language>.qm, beside
# Qt's own translations for the same languages (the standard dialog buttons,
# the editors' menus) as :/translations/qtbase_<language>.qm. velsor_en.ts
# holds only the English plural forms ("1 character", "2 characters").
#
# `cmake --build --preset default --target update_translations` brings the
# .ts files up to date with the sources (lupdate); tests/window/
# translations_test.py fails while any text lacks a translation.

set(VELSOR_LANGUAGES fr de es it pt_BR ru ja zh_CN)

function(velsor_add_translations target)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  set(folder "${PROJECT_SOURCE_DIR}/window/translations")
  set(ts_files "")
  foreach(language IN LISTS VELSOR_LANGUAGES)
    list(APPEND ts_files "${folder}/velsor_${language}.ts")
  endforeach()
  set(all_ts ${ts_files} "${folder}/velsor_en.ts")
  set(qm_folder "${CMAKE_CURRENT_BINARY_DIR}/translations")
  set_source_files_properties(${all_ts} PROPERTIES OUTPUT_LOCATION "${qm_folder}")
  qt_add_lrelease(${target} TS_FILES ${all_ts} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} velsor_translations PREFIX /translations BASE "${qm_folder}" FILES ${qm_files})

  # Qt's own translations come with Qt (Debian: qt6-translations-l10n).
  set(qt_folder "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
  set(qt_files "")
  foreach(language IN LISTS VELSOR_LANGUAGES)
    set(file "${qt_folder}/qtbase_${language}.qm")
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "Qt's translation ${file} is missing (Debian: qt6-translations-l10n)")
    endif()
    list(APPEND qt_files "${file}")
  endforeach()
  qt_add_resources(${target} qt_translations PREFIX /translations BASE "${qt_folder}" FILES ${qt_files})

  # lupdate reads the window's sources; the English file takes only plural forms.
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  get_target_property(folder_of_sources ${target} SOURCE_DIR)
  list(TRANSFORM sources PREPEND "${folder_of_sources}/")
  list(APPEND sources "${folder_of_sources}/main.cpp")
  set(options -locations none -no-obsolete)
  qt_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources} OPTIONS ${options})
  qt_add_lupdate(velsor TS_FILES "${folder}/velsor_en.ts" SOURCES ${sources} OPTIONS ${options} -pluralonly)
endfunction()
