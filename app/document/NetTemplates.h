#pragma once

// The filing templates compiled into the program (":/net/net/*.xmt"). The resources live
// in a static library, whose registration a linker may drop: every user of the templates
// calls this first. Safe to call any number of times.
void EnsureNetTemplates();
