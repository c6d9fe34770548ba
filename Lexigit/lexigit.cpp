/*
 * Defines the default constructor of the empty library marker class.
 */
#include "lexigit.h"

Lexigit::Lexigit() = default;
