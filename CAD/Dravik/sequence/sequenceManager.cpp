/*
 * Installs the sorter factory in the host's global hook, through which sorters are then made.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/sequence/SorterFactory.h"

void dravik::modules::sequenceManager() { GSorter = sequence::TSorterFactory::CreateSorter; }
