#include "evaluationapproach.h"

// Defined here so that the type's identity lives in the core library and is
// shared by the program and the plug-ins.
EvaluationApproach::~EvaluationApproach() = default;
