# The rigging table core: the data file and filling, and the number rules with the commands.
wantomierz_add_test(NAME test_table_file SOURCES test_table_file.cpp LIBS wantomierz_table)
wantomierz_add_test(NAME test_table_numbers SOURCES test_table_numbers.cpp LIBS wantomierz_table)
