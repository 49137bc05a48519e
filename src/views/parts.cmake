# The list's table model and the library printout, built into karvello_views.
set(KARVELLO_VIEWS_PARTS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EntryTableModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LibraryPrinter.cpp
)
