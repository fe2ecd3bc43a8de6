# The report list view the window shows both of its lists in.
wantomierz_add_test(NAME test_report_view
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_report_view.cpp
  LIBS wantomierz_app)
