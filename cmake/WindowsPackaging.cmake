# Installing and packaging on Windows (docs/windows.md has the steps on a Windows machine):
# the programs, the Qt libraries windeployqt finds for them, and the help pages, all in one
# folder; an NSIS installer in German that puts them in the user's own program folder, so that
# the program, started there from the start menu, finds its help pages and may write its
# offset file "Klebra.ini" beside them, as on the organisers' machines it always has.
# The cross build without Qt only installs the command-line tool.
# Everything goes to bin/, the folder Qt's deployment expects on Windows.
install(TARGETS jurix-qr-cli RUNTIME DESTINATION bin)
if(NOT JURIX_QT)
    return()
endif()

install(TARGETS jurix-qr RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/help/Kampfrichter_QRCodes.htm
    ${CMAKE_SOURCE_DIR}/help/Startkarten_Setup.htm DESTINATION bin)
# Runs windeployqt: the Qt DLLs, the platform, print support and image plugins, the German
# translations of Qt's own dialogs.
qt_generate_deploy_app_script(TARGET jurix-qr OUTPUT_SCRIPT jurix_deploy_script
    NO_UNSUPPORTED_PLATFORM_ERROR)
install(SCRIPT ${jurix_deploy_script})

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME "Jurix-QR")
set(CPACK_PACKAGE_VENDOR "Jurix-QR")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kampfrichter-Etiketten mit QR-Code")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Jurix-QR")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Jurix-QR")
set(CPACK_NSIS_PACKAGE_NAME "Jurix-QR ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Jurix-QR")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\jurix-qr.exe")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
# The user's own program folder needs no administrator and stays writable for the offset file.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The start-menu entry starts the program in its own folder, where the help pages are.
# (NSIS takes single quotes and backticks as well as double quotes; a backslash is written as
# four here, as CPack passes the text on twice.)
set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetOutPath '$INSTDIR\\\\bin'
  CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Jurix-QR.lnk' '$INSTDIR\\\\bin\\\\jurix-qr.exe'
  SetOutPath '$INSTDIR'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Jurix-QR.lnk'")
# Opening .csv files with the program is offered, not taken: the answer given without asking
# (and by a silent installation) is no, and the spreadsheet program stays the files' default.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 `Soll Jurix-QR unter „Öffnen mit“ für .csv-Dateien erscheinen?` /SD IDNO IDNO jurix_csv_fertig
    WriteRegStr SHCTX 'Software\\\\Classes\\\\.csv\\\\OpenWithProgids' 'JurixQR.csv' ''
    WriteRegStr SHCTX 'Software\\\\Classes\\\\JurixQR.csv' '' 'Kampfrichterliste (CSV)'
    WriteRegStr SHCTX 'Software\\\\Classes\\\\JurixQR.csv\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\bin\\\\jurix-qr.exe\\\" \\\"%1\\\"'
  jurix_csv_fertig:")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegValue SHCTX 'Software\\\\Classes\\\\.csv\\\\OpenWithProgids' 'JurixQR.csv'
  DeleteRegKey SHCTX 'Software\\\\Classes\\\\JurixQR.csv'")

# CMake's own installer template, in German only and without asking for an administrator.
set(jurix_nsis_template_dir ${CMAKE_BINARY_DIR}/nsis-template)
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in jurix_nsis_template)
string(REGEX REPLACE "[ \t]*!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" ""
    jurix_nsis_template "${jurix_nsis_template}")
string(REPLACE "!insertmacro MUI_UNPAGE_INSTFILES"
    "!insertmacro MUI_UNPAGE_INSTFILES\n\n  !insertmacro MUI_LANGUAGE \"German\""
    jurix_nsis_template "${jurix_nsis_template}")
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel user"
    jurix_nsis_template "${jurix_nsis_template}")
file(WRITE ${jurix_nsis_template_dir}/NSIS.template.in "${jurix_nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${jurix_nsis_template_dir})

include(CPack)
