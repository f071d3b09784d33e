#include "SVelquorinWindow.h"

#include "VelquorinModelFile.h"

#include "Widgets/Layout/SBox.h"
#include "Widgets/Text/STextBlock.h"

void SVelquorinWindow::RefreshDetailsPanel(const TSharedPtr<Velquorin::FModelFile>& Model)
{
	// The box belongs to the preview panel; without it there is nothing to show the details in.
	if (!DetailsBox.IsValid())
	{
		return;
	}

	if (!Model.IsValid())
	{
		DetailsBox->SetContent(
			SNew(STextBlock)
			.Text(FText::FromString(TEXT("Select a model to see its details."))));
		return;
	}
}
