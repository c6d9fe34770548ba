#pragma once

// The program's icons live in this static library; its resources are
// registered on first use, since nothing else pulls them in.
void initDialogResources();
