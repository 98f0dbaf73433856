#pragma once

// The hands, tools, repeated drags, turning, tracing and pull-out lists of the toolkit.
void RegisterHandsToolsAndListsTypes();
