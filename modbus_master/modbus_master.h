// Modbus master library: the table of requests that blocks define, the online
// status of every slave, and the scheduler and reply handler for a transport.
#pragma once

#include "modbus_master/mbm_table.h"
#include "modbus_master/mbm_transport.h"
