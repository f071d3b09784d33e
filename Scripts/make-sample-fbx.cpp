// Writes a model file as FBX 7.5 with Assimp's exporter: make-sample-fbx IN OUT.
// Used by Scripts/make-samples.py for the sample library's FBX file. The text form is written:
// Assimp 5.2's reader refuses the block offsets of its own binary form.
#include <assimp/Exporter.hpp>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <cstdio>

int main(int Argc, char** Argv)
{
	if (Argc != 3)
	{
		std::fprintf(stderr, "usage: make-sample-fbx IN OUT\n");
		return 2;
	}
	Assimp::Importer Importer;
	const aiScene* Scene = Importer.ReadFile(Argv[1], aiProcess_Triangulate);
	if (!Scene)
	{
		std::fprintf(stderr, "make-sample-fbx: %s\n", Importer.GetErrorString());
		return 1;
	}
	Assimp::Exporter Exporter;
	if (Exporter.Export(Scene, "fbxa", Argv[2]) != AI_SUCCESS)
	{
		std::fprintf(stderr, "make-sample-fbx: %s\n", Exporter.GetErrorString());
		return 1;
	}
	return 0;
}
