#include "SVelquorinWindow.h"

void SVelquorinWindow::ApplyLightSettings()
{
	if (!PreviewViewport.IsValid())
	{
		return;
	}
}
