wantomierz_add_test(NAME test_banner SOURCES test_banner.cpp LIBS wantomierz_banner)
