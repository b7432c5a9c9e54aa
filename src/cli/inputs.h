#pragma once
// The inputs of a command, opened and read as lists/list_inputs.h does.
#include "lists/list_inputs.h"

namespace talvor::cli {

using talvor::CommandList;
using talvor::inListOrder;
using talvor::openInput;
using talvor::openInputIfAny;
using talvor::readConvertedListFile;
using talvor::readConvertedListInto;
using talvor::readInputBytes;
using talvor::readMenuLevels;
using talvor::readPcbListBytes;
using talvor::readPcbListFile;
using talvor::readPcbListInto;
using talvor::refuseNulRecordList;
using talvor::shownInput;

}  // namespace talvor::cli
