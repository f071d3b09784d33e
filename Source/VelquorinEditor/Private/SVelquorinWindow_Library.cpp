#include "SVelquorinWindow.h"

#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"

TSharedRef<SWidget> SVelquorinWindow::BuildLibraryPanel()
{
	return SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(12.0f);
}
