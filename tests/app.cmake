wantomierz_add_test(NAME test_mainwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_mainwindow.cpp
  LIBS wantomierz_app)
