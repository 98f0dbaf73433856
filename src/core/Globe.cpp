/*
 * Forwards each accessor to its CoreState field; the returned references write straight into that
 * shared state.
 */
#include "src/core/Globe.h"

#include "src/core/CoreState.h"

float& Globe::screenW() { return CoreState::Get().screenW; }
float& Globe::screenH() { return CoreState::Get().screenH; }
int& Globe::LV_Num() { return CoreState::Get().LV_Num; }
std::string& Globe::lashenjingtouSound() { return CoreState::Get().lashenjingtouSound; }
