# The application's parts that stand on their own: the About box, the window
# manager dialog and the icons (":/icons/..."). Included by this folder's
# CMakeLists.txt. Built into a static library, the icons need
# Q_INIT_RESOURCE(karvello) in main(), or the linker leaves them out.
set(KARVELLO_APP_PARTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CAboutDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowsDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowsDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/resources/karvello.qrc
)
