#pragma once
// The one setting the program keeps: the BBS name, the first line of
// "ripcfg.cfg" in the current directory.
namespace talvor {

inline constexpr const char* kConfigFileName = "ripcfg.cfg";

}  // namespace talvor
