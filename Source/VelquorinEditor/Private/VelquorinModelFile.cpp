#include "VelquorinModelFile.h"

FString Velquorin::FormatFileSize(int64 Bytes)
{
	// Powers of two, so the division is exact.
	const double Size = static_cast<double>(Bytes);
	if (Bytes >= 1073741824)
	{
		return FString::Printf(TEXT("%.2f GB"), Size / 1073741824.0);
	}
	if (Bytes >= 1048576)
	{
		return FString::Printf(TEXT("%.2f MB"), Size / 1048576.0);
	}
	if (Bytes >= 1024)
	{
		return FString::Printf(TEXT("%.1f KB"), Size / 1024.0);
	}
	return FString::Printf(TEXT("%lld bytes"), Bytes);
}
