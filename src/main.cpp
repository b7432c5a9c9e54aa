/*
 * Prints the program's name and ends with exit code 0.
 */
#include <cstdio>
int main() { std::puts("talvor"); return 0; }
