# Graph scenes and the curve interfaces the comparative approach implements
target_sources(KelmoraW PRIVATE
    approximationcurve.h
    approxgraphscene.cpp
    approxgraphscene.h
    approxgraphview.cpp
    approxgraphview.h
    averagecurve.h
    averagegraphscene.cpp
    averagegraphscene.h
    basegraphscene.cpp
    basegraphscene.h
    samplecurve.h
)
