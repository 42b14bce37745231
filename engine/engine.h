#pragma once

// Function-block engine: signals, parameters, components, wires, circuits.
#include "engine/signal.h"
#include "engine/parameter.h"
#include "engine/wire.h"
#include "engine/component.h"
#include "engine/circuit.h"
