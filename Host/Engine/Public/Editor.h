#pragma once

#include "Editor/EditorEngine.h"

/** The editor's engine; null outside the editor. */
extern UEditorEngine* GEditor;
