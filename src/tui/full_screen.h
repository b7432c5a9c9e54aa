#pragma once
// The full-screen program: started by talvor without arguments.

namespace talvor::fc {

// Runs the windows on the terminal until Exit; the exit status. programName
// is argv[0].
int runFullScreen(char* programName);

}  // namespace talvor::fc
