#pragma once
// The CPU's vector state as the program's handlers find it.

// Clears the upper halves of the vector registers where the CPU has AVX;
// does nothing elsewhere. Called where control enters the program.
void clearUpperVectorState();
