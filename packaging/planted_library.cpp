// SPDX-License-Identifier: MIT
// Planted under the name of a library the program uses, in the folder it is started
// from, as a downloaded file might be: a program that ever loads it stops here.
#include <cstdio>
#include <unistd.h>

[[gnu::constructor]] static void planted() {
    std::fputs("the planted library was loaded\n", stderr);
    _exit(66);
}
