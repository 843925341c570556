#pragma once

// Opens phase 1 to 11 through the iris; any other number does nothing.
void openPhase(int number);
