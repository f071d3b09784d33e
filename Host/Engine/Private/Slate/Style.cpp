/*
 * Backs both FAppStyle and FCoreStyle with one shared style object. Its constructor fills a brush
 * table and a font table, and the lookups after that only read them. Brushes are handed out as
 * pointers that the style still owns, while fonts are returned by value.
 */
#include "Containers/Map.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"

namespace
{
	/** Serves every brush and font by name; an unknown brush gives the shared "missing" brush. */
	class FHostSlateStyle : public ISlateStyle
	{
	public:
		FHostSlateStyle()
			: StyleSetName(TEXT("EditorStyle"))
			, MissingBrush(FName(TEXT("Default")))
		{
			for (const TCHAR* Name : { TEXT("ToolPanel.GroupBorder"), TEXT("Border"), TEXT("Button"), TEXT("EditableTextBox"), TEXT("NoBrush"),
					 TEXT("ContentBrowser.TabIcon"), TEXT("ColorPicker.AlphaBackground"), TEXT("Throbber.Chunk"), TEXT("WhiteBrush"),
					 TEXT("TableView.Row"), TEXT("TableView.Row.Selected") })
			{
				// The map owns these pointers and the destructor deletes them. Names in the list
				// must be unique, since adding a name again would overwrite the earlier pointer
				// and leak its brush.
				Brushes.Add(FName(Name), new FSlateBrush(FName(Name)));
			}
			Fonts.Add(FName(TEXT("SmallFont")), FSlateFontInfo(TEXT("Regular"), 8.0f));
			Fonts.Add(FName(TEXT("NormalFont")), FSlateFontInfo(TEXT("Regular"), 10.0f));
			Fonts.Add(FName(TEXT("HeadingMedium")), FSlateFontInfo(TEXT("Bold"), 18.0f));
			Fonts.Add(FName(TEXT("HeadingSmall")), FSlateFontInfo(TEXT("Bold"), 14.0f));
			Fonts.Add(FName(TEXT("HeadingExtraSmall")), FSlateFontInfo(TEXT("Bold"), 11.0f));
		}

		virtual ~FHostSlateStyle() override
		{
			for (const TPair<FName, FSlateBrush*>& Pair : Brushes)
			{
				delete Pair.Value;
			}
		}

		virtual const FName& GetStyleSetName() const override
		{
			return StyleSetName;
		}

		virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR*, const ISlateStyle*) const override
		{
			FSlateBrush* const* Found = Brushes.Find(PropertyName);
			return Found ? *Found : &MissingBrush;
		}

		virtual FSlateFontInfo GetFontStyle(const FName PropertyName, const ANSICHAR*) const override
		{
			const FSlateFontInfo* Found = Fonts.Find(PropertyName);
			// An unknown name quietly gets the same face and size as NormalFont.
			return Found ? *Found : FSlateFontInfo(TEXT("Regular"), 10.0f);
		}

	private:
		FName StyleSetName;
		FSlateBrush MissingBrush;
		TMap<FName, FSlateBrush*> Brushes;
		TMap<FName, FSlateFontInfo> Fonts;
	};

	FHostSlateStyle& GetHostStyle()
	{
		// Built on the first call and kept until program exit, so brush pointers stay valid for
		// widgets that store them.
		static FHostSlateStyle Style;
		return Style;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	return GetHostStyle();
}

const FName FAppStyle::GetAppStyleSetName()
{
	return GetHostStyle().GetStyleSetName();
}

const ISlateStyle& FCoreStyle::Get()
{
	return GetHostStyle();
}
