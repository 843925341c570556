#pragma once

// Opens phase 1 to 11 through the iris; any other number does nothing.
void openPhase(int number);

// Every way out of a phase starts here. Its whole scene stops, each sequence and timer of every piece, so
// that nothing of the phase starts while the next screen comes in; and every effect still sounding stops.
void leavePhase();
