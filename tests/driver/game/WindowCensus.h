#pragma once

/// Notes the windows that a picture taken now would show, for the verb `every-window-shot`.
void NoteWindowsInSight();
