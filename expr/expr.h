// Expression evaluator: compiles an arithmetic text with named variables into a
// tree once and evaluates the tree cheaply many times.
#pragma once

#include "expr/expr_node.h"
#include "expr/expr_compile.h"
