# Graph scenes and the curve interfaces the comparative approach implements
target_sources(KelmoraW PRIVATE
    graphs/approximationcurve.h
    graphs/approxgraphscene.cpp
    graphs/approxgraphscene.h
    graphs/approxgraphview.cpp
    graphs/approxgraphview.h
    graphs/averagecurve.h
    graphs/averagegraphscene.cpp
    graphs/averagegraphscene.h
    graphs/basegraphscene.cpp
    graphs/basegraphscene.h
    graphs/samplecurve.h
)
