#pragma once

#include "Containers/IndirectArray.h"
#include "HAL/Platform.h"

/** The rendering resources of one LOD of a static mesh. */
struct FStaticMeshLODResources
{
	int32 GetNumVertices() const
	{
		return HostNumVertices;
	}

	int32 GetNumTriangles() const
	{
		return HostNumTriangles;
	}

	/** Stand-in only: the counts the vertex and index buffers would give. */
	int32 HostNumVertices = 0;
	int32 HostNumTriangles = 0;
};

using FStaticMeshLODResourcesArray = TIndirectArray<FStaticMeshLODResources>;

/** The rendering resources of a static mesh, one entry per LOD. */
class FStaticMeshRenderData
{
public:
	FStaticMeshLODResourcesArray LODResources;
};
