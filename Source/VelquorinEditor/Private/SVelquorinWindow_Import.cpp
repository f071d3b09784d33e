#include "SVelquorinWindow.h"

#include "Styling/AppStyle.h"
#include "Widgets/Layout/SBorder.h"

TSharedRef<SWidget> SVelquorinWindow::BuildImportPanel()
{
	return SNew(SBorder)
		.BorderImage(FAppStyle::Get().GetBrush(TEXT("ToolPanel.GroupBorder")))
		.Padding(FMargin(14.0f, 12.0f, 14.0f, 12.0f));
}
