#pragma once

// The pet house's types: the house map, the room chain, the pet puppet, the bedroom and its games.
void RegisterPetHouseTypes();
