#pragma once
// What a terminal without UTF-8 shows for a CP437 glyph: a printable ASCII
// character that reads like it (e for é, + for a corner, : for the light
// shade). Only the screen uses it; the texts and the files keep their bytes.
namespace talvor {

// The stand-in of the glyph of CP437 byte b; bytes 0x20 to 0x7E stand for
// themselves.
char asciiStandIn(unsigned char b);

}  // namespace talvor
