kelmora_add_test(tst_basegraphscene SOURCES tst_basegraphscene.cpp sceneitems.h
    LIBS KelmoraW LOCALE ru_RU.UTF-8)
kelmora_add_test(tst_graphscenes SOURCES tst_graphscenes.cpp fakecurves.h sceneitems.h
    LIBS KelmoraW LOCALE ru_RU.UTF-8)
