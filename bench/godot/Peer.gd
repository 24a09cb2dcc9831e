# A scene comparable to the lab: a room, a table, a dinosaur of spheres, a row of glass containers and a
# syringe (about 40 lit primitives under one directional light, with a sky and distance fog), and a UI of 6
# rounded buttons and 8 labels. Times frame to frame and prints one line in desktop_bench's form, then quits.
# Arguments after "--": --frames=N, --msaa (2 samples), --shot=FILE (a PNG of the last frame).
extends Spatial

var frames = 600
var settle = 60
var times = []
var last = 0
var seen = 0
var draws = 0
var shot = ""

func _ready():
	for a in OS.get_cmdline_args():
		if a.begins_with("--frames="):
			frames = int(a.substr(9))
		elif a == "--msaa":
			get_viewport().msaa = Viewport.MSAA_2X
		elif a.begins_with("--shot="):
			shot = a.substr(7)
	build_world()
	build_ui()

func material(color):
	var m = SpatialMaterial.new()
	m.albedo_color = color
	return m

func add(mesh, color, at, scale = Vector3.ONE):
	var node = MeshInstance.new()
	node.mesh = mesh
	node.material_override = material(color)
	node.translation = at
	node.scale = scale
	add_child(node)

func build_world():
	var env = Environment.new()
	env.background_mode = Environment.BG_SKY
	env.background_sky = ProceduralSky.new()
	env.ambient_light_color = Color(0.55, 0.6, 0.7)
	env.fog_enabled = true
	env.fog_color = Color(0.75, 0.85, 0.95)
	env.fog_depth_begin = 12.0
	env.fog_depth_end = 40.0
	var world = WorldEnvironment.new()
	world.environment = env
	add_child(world)
	var sun = DirectionalLight.new()
	sun.rotation_degrees = Vector3(-55, 30, 0)
	add_child(sun)
	var camera = Camera.new()
	camera.translation = Vector3(0.8, 3.0, 10.5)
	camera.rotation_degrees = Vector3(-14, 0, 0)
	camera.fov = 60
	add_child(camera)
	# Unit-sized primitives, like the game's.
	var cube = CubeMesh.new()
	cube.size = Vector3.ONE
	var sphere = SphereMesh.new()
	sphere.radius = 0.5
	sphere.height = 1.0
	var cylinder = CylinderMesh.new()
	cylinder.top_radius = 0.5
	cylinder.bottom_radius = 0.5
	cylinder.height = 1.0
	# Room and table.
	add(cube, Color(0.75, 0.85, 0.95), Vector3(0, -0.5, 0), Vector3(12, 0.5, 12))
	add(cube, Color(0.6, 0.85, 1.0), Vector3(0, 4, -6), Vector3(12, 5, 0.5))
	add(cube, Color(0.32, 0.38, 0.75), Vector3(0, 0.4, 2.2), Vector3(5, 0.4, 0.8))
	add(cube, Color(0.26, 0.3, 0.62), Vector3(0, -0.2, 2.2), Vector3(5, 0.3, 0.8))
	add(cylinder, Color(0.9, 0.2, 0.2), Vector3(-3, 0.05, 1.0), Vector3(0.8, 0.05, 0.8))
	# The dinosaur: body, head, snout, eyes, arms, legs, feet, tail.
	var green = Color(0.45, 0.9, 0.35)
	add(sphere, green, Vector3(0, 1.6, 0), Vector3(0.9, 1.0, 0.8))
	add(sphere, green, Vector3(-0.4, 2.9, 0.2), Vector3(0.65, 0.6, 0.6))
	add(sphere, green, Vector3(-0.8, 2.7, 0.5), Vector3(0.45, 0.35, 0.4))
	add(sphere, Color(0.1, 0.1, 0.15), Vector3(-0.7, 3.1, 0.7), Vector3(0.1, 0.12, 0.1))
	add(sphere, Color(0.1, 0.1, 0.15), Vector3(-0.1, 3.1, 0.7), Vector3(0.1, 0.12, 0.1))
	add(sphere, Color(0.95, 0.92, 0.8), Vector3(-0.2, 1.4, 0.6), Vector3(0.6, 0.5, 0.3))
	for side in [-1, 1]:
		add(sphere, green, Vector3(side * 0.8, 1.8, 0.3), Vector3(0.25, 0.4, 0.25))
		add(cylinder, green, Vector3(side * 0.4, 0.5, 0), Vector3(0.25, 0.5, 0.25))
		add(sphere, green, Vector3(side * 0.4, 0.1, 0.2), Vector3(0.3, 0.15, 0.35))
	add(sphere, green, Vector3(0.9, 1.2, -0.6), Vector3(0.35, 0.3, 0.7))
	add(sphere, green, Vector3(1.3, 1.0, -1.0), Vector3(0.25, 0.22, 0.5))
	# The stat board and its five bars.
	add(cube, Color(0.95, 0.75, 0.1), Vector3(1.9, 2.6, -0.5), Vector3(0.85, 0.85, 0.05))
	add(cube, Color(0.15, 0.4, 0.3), Vector3(1.9, 2.6, -0.45), Vector3(0.8, 0.8, 0.05))
	for i in range(5):
		add(cube, Color(0.95, 0.95, 0.95), Vector3(2.0, 3.0 - i * 0.2, -0.4), Vector3(0.4, 0.05, 0.02))
	# The syringe.
	add(cylinder, Color(0.9, 0.95, 1.0, 1.0), Vector3(3.1, 2.7, -0.8), Vector3(0.2, 0.7, 0.2))
	add(cylinder, Color(0.8, 0.8, 0.85), Vector3(3.3, 3.6, -0.8), Vector3(0.06, 0.4, 0.06))
	add(cylinder, Color(0.8, 0.8, 0.85), Vector3(2.9, 1.8, -0.8), Vector3(0.02, 0.3, 0.02))
	# Five containers: glass, liquid, cork.
	var liquids = [Color(1.0, 0.85, 0.5), Color(0.55, 0.8, 1.0), Color(0.6, 0.6, 0.6), Color(0.6, 0.6, 0.6),
		Color(0.8, 0.5, 0.9)]
	for i in range(5):
		var x = -0.6 + i * 1.3
		add(cylinder, Color(0.85, 0.9, 0.95), Vector3(x, 1.35, 2.6), Vector3(0.5, 0.6, 0.5))
		add(cylinder, liquids[i], Vector3(x, 1.25, 2.6), Vector3(0.42, 0.45, 0.42))
		add(cylinder, Color(0.75, 0.35, 0.2), Vector3(x, 2.0, 2.6), Vector3(0.42, 0.08, 0.42))

func button(text, at, size, color):
	var b = Button.new()
	var style = StyleBoxFlat.new()
	style.bg_color = color
	style.set_corner_radius_all(24)
	style.shadow_size = 4
	for state in ["normal", "hover", "pressed", "focus"]:
		b.add_stylebox_override(state, style)
	b.text = text
	b.rect_position = at
	b.rect_size = size
	add_ui(b)

var layer

func add_ui(node):
	if layer == null:
		layer = CanvasLayer.new()
		add_child(layer)
	layer.add_child(node)

func build_ui():
	var data = DynamicFontData.new()
	data.font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
	var font = DynamicFont.new()
	font.font_data = data
	font.size = 34
	button("COMMON", Vector2(28, 36), Vector2(190, 90), Color(0.0, 0.6, 1.0))
	button("EPIC", Vector2(28, 150), Vector2(190, 90), Color(0.7, 0.0, 1.0))
	button("", Vector2(596, 36), Vector2(96, 96), Color(0.0, 0.55, 1.0))
	button("TAP TO START", Vector2(130, 1034), Vector2(460, 96), Color(1.0, 0.62, 0.0))
	button("", Vector2(40, 900), Vector2(120, 80), Color(0.2, 0.8, 0.4))
	button("", Vector2(560, 900), Vector2(120, 80), Color(0.2, 0.8, 0.4))
	var texts = ["SWIPE RIGHT", "VERSION 0.1.0", "0", "Strength", "Climb", "Swim", "Fly", "Run"]
	for i in range(texts.size()):
		var l = Label.new()
		l.text = texts[i]
		l.add_font_override("font", font)
		l.rect_position = Vector2(170, 280) if i == 0 else Vector2(270, 1220) if i == 1 else Vector2(430, 400 + i * 30)
		add_ui(l)

func _process(_delta):
	var now = OS.get_ticks_usec()
	if seen > settle:
		times.append((now - last) / 1000.0)
	last = now
	seen += 1
	draws = Performance.get_monitor(Performance.RENDER_DRAW_CALLS_IN_FRAME)
	if times.size() >= frames:
		report()
		if shot != "":
			var image = get_viewport().get_texture().get_data()
			image.flip_y()
			image.save_png(shot)
		get_tree().quit()

func report():
	var sorted = times.duplicate()
	sorted.sort()
	var total = 0.0
	for t in times:
		total += t
	var mean = total / times.size()
	var p95 = sorted[int(0.95 * (sorted.size() - 1))]
	print("benchmark frames=%d mean_ms=%.3f p95_ms=%.3f draw_calls=%d" % [times.size(), mean, p95, draws])
